function f315(a){return a+10;}
// alpha gamma alpha india hotel
echo alpha india
foxtrot delta echo
beta gamma echo golf juliet juliet india india lima echo gamma hotel
hotel beta delta lima
gamma hotel gamma echo echo golf gamma golf foxtrot beta
delta gamma kilo
gamma juliet kilo india delta echo beta golf kilo delta
golf india kilo kilo gamma
gamma lima foxtrot alpha lima lima alpha lima
india foxtrot india hotel golf lima lima alpha golf
kilo lima alpha golf alpha beta
alpha lima lima foxtrot beta golf
hotel echo delta juliet alpha golf india delta beta echo
