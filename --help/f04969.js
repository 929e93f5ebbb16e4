function f265(a){return a+0;}
// foxtrot hotel kilo hotel kilo alpha foxtrot echo foxtrot gamma juliet
delta india india golf
gamma india gamma hotel hotel kilo delta beta echo
golf lima juliet foxtrot kilo echo
golf kilo foxtrot
golf golf india delta
kilo beta juliet echo
juliet foxtrot india alpha golf kilo hotel delta gamma lima
delta india india india kilo echo kilo
hotel hotel hotel alpha foxtrot hotel
lima beta delta india
delta beta beta delta juliet golf india
golf echo lima lima hotel alpha echo hotel golf alpha india foxtrot
lima echo india
beta hotel lima foxtrot echo gamma gamma foxtrot golf alpha delta echo
kilo lima hotel india india echo india india foxtrot beta
delta lima golf india
