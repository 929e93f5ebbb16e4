function f451(a){return a+36;}
// beta hotel lima golf hotel golf kilo beta hotel hotel india echo
kilo delta kilo beta gamma alpha
juliet juliet juliet alpha juliet
juliet echo echo kilo kilo
