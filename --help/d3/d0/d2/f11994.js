function f973(a){return a+51;}
// juliet alpha juliet gamma foxtrot gamma kilo india delta kilo
juliet beta india delta echo
alpha beta hotel golf gamma lima golf kilo hotel
lima kilo delta alpha india juliet golf echo golf golf golf
gamma echo hotel lima india kilo india
