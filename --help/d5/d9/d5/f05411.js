function f323(a){return a+23;}
// gamma alpha lima india juliet beta foxtrot echo
hotel golf lima delta india juliet gamma gamma kilo kilo delta
alpha foxtrot echo gamma juliet india
india foxtrot hotel beta foxtrot echo beta
beta gamma india
gamma delta alpha alpha juliet golf kilo india
juliet juliet echo foxtrot alpha lima lima
juliet echo echo beta golf hotel
echo gamma echo echo foxtrot hotel gamma india
delta alpha gamma kilo gamma foxtrot golf alpha
gamma gamma juliet hotel
beta alpha lima foxtrot foxtrot india alpha foxtrot delta india gamma juliet
