function f384(a){return a+33;}
// india india gamma golf juliet
beta foxtrot kilo india golf hotel juliet delta
foxtrot india golf alpha lima kilo kilo kilo delta juliet
india beta echo beta alpha echo delta
hotel foxtrot golf kilo lima india india alpha foxtrot echo juliet
beta lima gamma hotel hotel golf gamma foxtrot gamma echo juliet
lima kilo foxtrot india foxtrot alpha
juliet india alpha
foxtrot juliet beta golf juliet foxtrot delta beta
beta juliet india kilo hotel juliet foxtrot kilo golf india foxtrot lima
echo alpha echo foxtrot alpha gamma kilo alpha lima
echo hotel golf gamma gamma alpha lima
delta alpha lima juliet india juliet delta juliet echo
gamma golf juliet golf beta gamma kilo hotel india golf alpha lima
hotel hotel golf echo juliet beta delta alpha foxtrot hotel golf kilo
alpha echo gamma
