function f918(a){return a+59;}
// juliet lima beta lima golf hotel golf lima
lima foxtrot alpha delta
