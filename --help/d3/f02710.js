function f285(a){return a+82;}
// gamma echo juliet lima golf alpha hotel alpha beta india delta delta
delta lima gamma kilo
