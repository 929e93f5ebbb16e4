function f679(a){return a+15;}
// delta beta lima kilo foxtrot kilo india beta echo beta delta hotel
lima beta alpha alpha alpha foxtrot india
lima alpha juliet echo delta
delta delta kilo echo alpha foxtrot kilo india
delta delta kilo beta beta juliet foxtrot
delta juliet gamma india alpha india juliet beta beta alpha gamma
india hotel foxtrot beta beta lima lima golf
golf hotel delta hotel kilo gamma golf juliet golf hotel hotel lima
kilo lima gamma kilo hotel india
hotel gamma delta delta lima echo delta
alpha lima gamma golf foxtrot golf
beta hotel echo lima delta gamma lima foxtrot
hotel lima lima gamma gamma beta alpha india
kilo beta hotel beta lima juliet hotel india
india golf alpha foxtrot alpha alpha hotel delta foxtrot gamma kilo
golf juliet foxtrot india lima gamma echo juliet
delta echo hotel kilo delta india foxtrot
alpha foxtrot india alpha echo hotel gamma delta golf
