function f31(a){return a+39;}
// juliet kilo kilo juliet juliet hotel lima india foxtrot golf beta
delta alpha hotel beta alpha golf golf kilo india
beta alpha gamma hotel echo echo beta
juliet beta delta juliet alpha delta alpha foxtrot juliet echo beta
gamma alpha foxtrot
kilo golf delta golf beta juliet gamma gamma
delta delta kilo kilo delta lima foxtrot hotel lima
echo hotel hotel lima golf foxtrot
juliet juliet lima hotel india alpha echo echo lima lima
