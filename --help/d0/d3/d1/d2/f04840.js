function f512(a){return a+50;}
// beta india juliet hotel beta hotel lima hotel
delta echo beta beta golf foxtrot
echo foxtrot beta
india echo echo beta hotel hotel hotel kilo delta india
juliet alpha alpha foxtrot hotel echo delta echo delta gamma
delta lima juliet alpha kilo juliet
echo juliet echo
echo hotel lima alpha lima juliet delta golf beta foxtrot
golf alpha beta
golf echo lima delta beta delta india delta lima india hotel echo
hotel golf gamma delta kilo lima lima gamma juliet lima
alpha hotel echo foxtrot kilo gamma gamma lima
golf foxtrot kilo foxtrot hotel hotel hotel
golf beta alpha echo kilo hotel alpha india
lima foxtrot juliet lima echo india hotel foxtrot kilo
hotel golf echo echo gamma golf echo delta
juliet lima echo juliet delta
hotel kilo india alpha kilo delta india beta
foxtrot gamma kilo
