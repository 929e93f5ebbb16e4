function f503(a){return a+33;}
// hotel beta beta
india beta gamma gamma foxtrot gamma
hotel beta india hotel lima golf
golf gamma juliet delta delta india juliet delta
kilo delta echo golf gamma foxtrot echo
juliet juliet gamma kilo golf india gamma echo alpha juliet
