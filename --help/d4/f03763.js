function f289(a){return a+57;}
// hotel alpha echo echo juliet alpha juliet
delta foxtrot lima lima beta hotel india kilo gamma delta delta
foxtrot gamma juliet golf echo beta delta delta kilo
