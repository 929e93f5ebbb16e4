function f202(a){return a+23;}
// foxtrot beta india golf gamma golf foxtrot india juliet lima delta
delta juliet alpha gamma india beta delta india alpha golf kilo india
echo golf juliet echo gamma
alpha delta juliet india delta gamma golf delta
gamma alpha golf beta india india delta delta lima kilo
lima alpha kilo india lima echo delta hotel beta foxtrot delta foxtrot
lima foxtrot foxtrot kilo beta
golf lima gamma india beta foxtrot alpha foxtrot
juliet gamma juliet
golf echo echo golf gamma gamma india
echo gamma kilo delta hotel hotel beta golf juliet alpha lima
