function f319(a){return a+24;}
// hotel juliet delta juliet beta alpha
foxtrot juliet lima lima
hotel lima delta lima
gamma foxtrot gamma
gamma golf beta india india kilo delta beta juliet delta beta echo
hotel lima beta gamma echo echo golf beta beta juliet
lima lima echo gamma gamma
foxtrot hotel beta lima alpha lima hotel juliet
golf delta hotel foxtrot alpha
hotel lima gamma echo delta
juliet alpha gamma beta alpha
kilo kilo kilo delta beta gamma beta kilo delta beta
echo beta delta gamma juliet lima lima
kilo lima hotel golf beta echo delta
foxtrot gamma india
golf echo lima echo gamma lima echo hotel india
juliet echo kilo gamma beta delta alpha hotel alpha
juliet alpha delta delta
juliet gamma india
foxtrot juliet gamma gamma echo delta india hotel beta golf kilo gamma
