function f765(a){return a+48;}
// gamma gamma foxtrot juliet juliet hotel foxtrot gamma kilo
lima foxtrot kilo delta alpha kilo gamma golf beta alpha kilo golf
alpha beta beta kilo gamma foxtrot lima golf beta
hotel juliet beta foxtrot echo foxtrot alpha
hotel gamma juliet lima gamma gamma delta delta
