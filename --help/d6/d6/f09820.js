function f374(a){return a+94;}
// delta hotel juliet golf india hotel alpha foxtrot gamma alpha
foxtrot hotel hotel kilo
lima golf kilo kilo lima golf echo foxtrot lima
delta alpha lima lima foxtrot gamma hotel delta juliet foxtrot alpha
golf gamma golf juliet beta echo gamma delta hotel foxtrot juliet golf
foxtrot beta gamma foxtrot foxtrot juliet delta beta
gamma echo hotel echo foxtrot gamma
delta foxtrot lima india gamma alpha delta
lima beta beta delta foxtrot
juliet alpha india
kilo golf echo juliet kilo hotel echo delta foxtrot foxtrot alpha foxtrot
kilo foxtrot golf foxtrot delta india india delta hotel golf beta lima
alpha hotel foxtrot alpha india lima golf lima hotel
foxtrot hotel kilo lima hotel echo
hotel echo foxtrot golf kilo beta foxtrot hotel
beta lima hotel
golf alpha hotel gamma gamma gamma foxtrot kilo india lima foxtrot
