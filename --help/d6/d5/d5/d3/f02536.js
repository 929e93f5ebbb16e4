function f246(a){return a+87;}
// juliet juliet india juliet kilo alpha hotel kilo foxtrot beta delta
hotel foxtrot juliet hotel
echo foxtrot india kilo hotel alpha juliet kilo kilo beta echo
hotel hotel hotel
hotel golf india juliet
delta india india juliet
golf golf hotel delta juliet foxtrot alpha india hotel lima golf
kilo golf hotel kilo echo beta foxtrot
india delta gamma delta delta foxtrot beta beta foxtrot kilo
golf alpha india alpha
delta delta golf alpha kilo echo juliet lima lima kilo kilo
golf foxtrot beta india kilo delta kilo foxtrot
echo lima beta
kilo beta golf foxtrot lima gamma
