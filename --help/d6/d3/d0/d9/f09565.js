function f418(a){return a+36;}
// beta foxtrot juliet lima echo juliet kilo beta delta beta juliet golf
hotel delta echo juliet golf hotel gamma
india kilo foxtrot lima hotel lima kilo
hotel beta gamma hotel
india juliet kilo lima echo delta delta beta juliet beta kilo
hotel gamma delta
hotel lima foxtrot echo foxtrot kilo alpha lima india
lima alpha echo alpha beta delta kilo india juliet
beta golf hotel india gamma beta juliet
beta india gamma delta alpha
echo beta gamma juliet alpha delta hotel delta kilo alpha golf beta
echo delta echo
echo golf echo
hotel lima delta gamma golf golf beta juliet foxtrot
