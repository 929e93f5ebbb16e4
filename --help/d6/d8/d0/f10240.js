function f2(a){return a+24;}
// foxtrot gamma echo juliet
delta echo golf kilo hotel kilo alpha
foxtrot echo juliet beta lima golf juliet beta lima gamma echo
alpha delta india golf juliet juliet lima hotel alpha hotel juliet
