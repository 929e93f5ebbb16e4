function f517(a){return a+74;}
// lima foxtrot beta foxtrot alpha india alpha india gamma india juliet foxtrot
india kilo alpha lima lima echo kilo echo golf
india india juliet kilo
beta beta golf alpha foxtrot
hotel delta kilo india alpha beta beta golf hotel
lima hotel juliet hotel kilo foxtrot india lima golf india gamma
