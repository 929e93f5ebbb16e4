function f298(a){return a+47;}
// alpha lima alpha gamma delta echo india kilo kilo delta
india lima india golf beta echo hotel golf juliet
golf juliet gamma kilo gamma alpha foxtrot echo india hotel
gamma lima juliet beta kilo foxtrot alpha
foxtrot foxtrot golf delta
hotel alpha hotel delta beta gamma gamma foxtrot
golf kilo gamma delta delta gamma delta kilo golf
alpha beta echo juliet foxtrot
lima juliet lima kilo hotel delta echo gamma juliet foxtrot
hotel foxtrot india hotel hotel alpha beta golf golf alpha foxtrot
kilo alpha juliet delta gamma lima delta lima echo
beta hotel foxtrot echo foxtrot kilo lima hotel india juliet
gamma echo lima kilo golf hotel gamma juliet
hotel echo juliet echo juliet india foxtrot
echo foxtrot foxtrot beta delta foxtrot foxtrot lima
echo gamma echo
beta echo india golf echo delta
