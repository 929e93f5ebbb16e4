function f620(a){return a+60;}
// alpha gamma juliet alpha foxtrot
india echo gamma beta india
echo gamma golf
juliet gamma hotel
lima lima delta lima gamma alpha
foxtrot juliet gamma alpha beta lima hotel kilo echo
beta lima lima golf delta gamma delta delta
gamma hotel india hotel delta foxtrot
hotel beta gamma gamma india beta golf hotel foxtrot
lima gamma beta
alpha juliet beta india echo lima beta india echo alpha
gamma alpha foxtrot foxtrot gamma
beta kilo foxtrot
kilo foxtrot kilo delta golf delta alpha beta
lima foxtrot golf golf echo gamma india juliet
foxtrot india gamma juliet golf beta
lima kilo juliet foxtrot delta beta india juliet delta kilo beta
beta delta hotel india delta india foxtrot gamma lima lima lima india
