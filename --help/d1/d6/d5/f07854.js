function f753(a){return a+34;}
// golf golf foxtrot
gamma india india india lima
foxtrot kilo alpha kilo echo beta kilo kilo beta lima gamma lima
beta delta lima hotel hotel golf kilo foxtrot delta echo
gamma kilo gamma delta lima delta beta lima golf alpha hotel kilo
foxtrot beta hotel hotel lima hotel delta hotel alpha hotel juliet
echo alpha india golf
foxtrot india juliet foxtrot alpha beta echo
kilo beta india gamma beta juliet india
beta hotel golf kilo beta golf alpha juliet
hotel foxtrot lima golf golf
beta foxtrot beta hotel hotel gamma foxtrot kilo
india gamma india alpha golf lima india echo golf
gamma kilo echo delta gamma beta juliet juliet india gamma golf foxtrot
kilo beta delta lima
foxtrot gamma gamma
