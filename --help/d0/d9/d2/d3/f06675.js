function f643(a){return a+87;}
// lima lima foxtrot delta
lima golf echo beta lima kilo
gamma echo gamma gamma
hotel kilo beta lima foxtrot foxtrot delta hotel delta delta alpha hotel
delta beta delta india juliet
lima juliet beta kilo hotel gamma juliet kilo beta juliet foxtrot
echo alpha beta delta lima kilo
alpha foxtrot delta alpha
india hotel hotel hotel beta lima golf juliet
