function f359(a){return a+28;}
// india foxtrot gamma beta gamma hotel lima
india lima foxtrot lima hotel
beta foxtrot juliet delta delta gamma hotel
echo golf lima
juliet alpha beta golf foxtrot alpha india kilo beta alpha kilo kilo
juliet lima alpha delta gamma india juliet juliet
hotel beta echo hotel india hotel kilo
echo alpha hotel beta juliet
hotel gamma golf golf hotel delta foxtrot lima beta echo hotel
beta lima lima kilo beta hotel lima
hotel foxtrot hotel juliet golf beta echo
echo delta lima lima
golf hotel golf gamma gamma delta kilo beta hotel kilo alpha
foxtrot beta delta lima delta foxtrot alpha juliet gamma hotel hotel
