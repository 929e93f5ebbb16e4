function f411(a){return a+77;}
// juliet kilo india india juliet india echo echo foxtrot alpha kilo foxtrot
hotel beta kilo golf lima beta lima gamma golf lima alpha kilo
lima india alpha gamma
gamma foxtrot juliet echo lima golf foxtrot beta juliet
juliet echo foxtrot foxtrot alpha echo kilo golf
gamma beta kilo kilo echo lima beta lima
gamma beta juliet lima juliet juliet beta lima gamma
gamma gamma echo echo golf alpha gamma golf
india echo foxtrot alpha alpha echo alpha echo alpha gamma
beta beta beta
lima alpha kilo alpha juliet hotel delta alpha
beta lima juliet
echo alpha alpha kilo india kilo alpha
beta beta delta
delta delta echo golf juliet delta beta foxtrot
gamma lima hotel echo lima beta juliet gamma hotel hotel lima
