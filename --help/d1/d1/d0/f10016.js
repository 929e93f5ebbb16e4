function f249(a){return a+94;}
// echo echo india lima delta echo
beta golf juliet
juliet gamma alpha
kilo echo kilo beta beta echo kilo alpha
lima golf golf
golf golf delta india echo alpha india juliet
delta beta lima golf hotel echo india foxtrot
echo juliet kilo echo golf gamma
echo foxtrot india kilo hotel gamma lima echo echo alpha delta echo
hotel lima kilo foxtrot golf delta
kilo golf beta hotel hotel beta golf lima hotel gamma hotel kilo
lima hotel golf kilo delta hotel echo delta hotel gamma
