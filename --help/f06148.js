function f312(a){return a+63;}
// kilo delta lima delta delta foxtrot delta alpha delta lima kilo juliet
golf foxtrot gamma foxtrot alpha india foxtrot lima
gamma beta india hotel beta golf alpha lima
echo india gamma lima
juliet juliet delta lima foxtrot juliet juliet juliet
echo golf delta lima alpha gamma kilo
juliet golf alpha
gamma foxtrot hotel lima hotel juliet alpha lima alpha lima juliet gamma
alpha foxtrot india lima juliet juliet hotel alpha foxtrot
kilo delta gamma gamma echo gamma lima gamma delta india hotel
kilo india india foxtrot alpha india juliet hotel kilo echo alpha echo
kilo hotel india alpha golf gamma kilo echo lima
echo india kilo kilo
kilo india foxtrot juliet
juliet echo golf beta alpha foxtrot alpha
