function f430(a){return a+23;}
// india echo golf delta delta hotel beta delta india
beta lima kilo delta kilo gamma
beta gamma alpha foxtrot india
echo juliet gamma beta lima alpha golf hotel golf hotel gamma
golf beta alpha lima echo delta
india alpha juliet golf golf echo kilo lima kilo lima
lima gamma beta beta beta foxtrot
alpha india hotel gamma lima alpha lima hotel hotel foxtrot india gamma
kilo foxtrot gamma gamma foxtrot alpha india kilo foxtrot kilo
echo beta echo alpha echo hotel hotel golf
india juliet delta alpha delta
india kilo juliet alpha hotel india golf juliet golf echo echo
alpha hotel foxtrot delta lima delta echo alpha
gamma echo echo
golf beta gamma echo alpha beta
india lima juliet
