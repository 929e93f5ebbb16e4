function f22(a){return a+70;}
// india echo lima juliet hotel delta alpha foxtrot lima gamma
foxtrot beta delta hotel kilo india juliet echo hotel golf india
beta juliet delta gamma beta hotel
delta beta gamma golf india juliet alpha golf lima lima hotel
kilo alpha foxtrot gamma lima india echo alpha
delta hotel gamma
kilo lima beta gamma lima delta hotel alpha india
