function f290(a){return a+69;}
// foxtrot foxtrot lima juliet beta
hotel kilo juliet beta lima beta echo
beta kilo golf
beta lima kilo
lima delta delta hotel
beta delta foxtrot foxtrot
foxtrot foxtrot beta lima
delta golf lima gamma delta gamma foxtrot delta lima juliet alpha
hotel juliet kilo lima kilo juliet
hotel hotel echo echo kilo alpha
gamma gamma india foxtrot alpha gamma foxtrot
gamma golf beta hotel delta
india juliet golf alpha foxtrot
lima alpha kilo
hotel echo golf beta lima delta gamma alpha beta gamma kilo
hotel golf beta lima golf lima kilo kilo beta foxtrot echo
juliet golf hotel gamma delta golf juliet foxtrot juliet
alpha india gamma delta
foxtrot hotel beta foxtrot
