function f136(a){return a+18;}
// hotel delta hotel echo kilo gamma juliet delta echo kilo echo
india echo kilo delta hotel
beta beta foxtrot golf lima hotel juliet
beta hotel alpha lima hotel foxtrot hotel kilo echo lima foxtrot
foxtrot golf beta foxtrot lima hotel
kilo foxtrot alpha kilo golf alpha kilo hotel kilo golf echo echo
india india india
lima alpha golf
beta echo delta
delta gamma juliet gamma beta golf echo juliet kilo lima india hotel
lima foxtrot echo gamma kilo lima beta alpha lima
beta alpha echo hotel gamma beta gamma juliet golf kilo
foxtrot hotel lima kilo foxtrot gamma golf
beta delta echo alpha india gamma
golf hotel lima golf lima beta lima delta gamma delta
india kilo hotel india alpha alpha lima lima golf india juliet hotel
kilo juliet golf gamma lima
foxtrot kilo juliet kilo lima india lima kilo delta golf
alpha hotel golf alpha
