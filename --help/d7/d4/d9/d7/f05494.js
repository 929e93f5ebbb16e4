function f650(a){return a+68;}
// hotel alpha lima hotel juliet echo
beta beta india gamma kilo beta echo golf lima
alpha juliet hotel delta alpha gamma juliet foxtrot golf hotel
juliet hotel kilo delta golf lima juliet india
india golf gamma foxtrot golf juliet india
gamma kilo alpha gamma lima beta echo
hotel delta beta juliet india gamma golf hotel lima gamma
lima delta india delta gamma india kilo lima kilo gamma delta kilo
delta alpha delta kilo echo gamma hotel delta
kilo beta golf hotel india golf
gamma kilo beta beta
delta lima beta
beta echo foxtrot foxtrot lima lima lima kilo delta
echo delta beta golf gamma alpha golf alpha lima alpha golf
golf kilo kilo golf gamma alpha juliet beta
india alpha gamma foxtrot golf juliet
juliet echo beta kilo delta golf beta juliet gamma
