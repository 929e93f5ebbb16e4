function f355(a){return a+2;}
// foxtrot echo lima echo hotel india hotel beta foxtrot india
beta juliet lima golf echo lima gamma gamma lima delta india
foxtrot beta beta golf alpha kilo beta lima golf delta
gamma beta hotel gamma golf foxtrot india
gamma echo delta golf alpha hotel kilo beta alpha delta
delta echo alpha golf lima
kilo echo hotel delta india beta
beta hotel juliet delta echo hotel
kilo gamma alpha juliet
hotel foxtrot delta hotel india lima foxtrot juliet beta golf juliet kilo
gamma delta beta
beta juliet beta juliet alpha golf hotel alpha foxtrot beta
hotel juliet india juliet kilo gamma beta delta golf delta juliet
echo beta echo lima
delta alpha kilo gamma golf india echo
hotel beta gamma delta kilo juliet
gamma delta kilo echo hotel delta echo lima delta delta
