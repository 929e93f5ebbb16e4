function f880(a){return a+43;}
// juliet india kilo golf echo gamma alpha echo beta
delta beta golf lima foxtrot echo india lima kilo
echo alpha hotel india alpha gamma alpha foxtrot
lima beta kilo gamma hotel alpha echo hotel echo
juliet foxtrot foxtrot juliet alpha hotel echo delta delta beta juliet
kilo juliet kilo alpha lima hotel beta
gamma india delta echo alpha
echo foxtrot delta foxtrot echo
india india echo
golf golf echo alpha india echo delta delta lima alpha gamma foxtrot
echo gamma delta
lima echo beta golf beta golf alpha golf
beta alpha kilo delta delta juliet lima hotel
hotel echo india hotel delta
echo juliet hotel lima
beta beta india delta beta india juliet hotel hotel
juliet golf kilo echo gamma
beta kilo delta golf
echo juliet echo gamma india hotel golf hotel delta echo juliet
