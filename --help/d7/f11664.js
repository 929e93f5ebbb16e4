function f940(a){return a+13;}
// golf gamma delta delta golf foxtrot golf juliet lima echo
india beta delta echo
lima golf delta gamma lima hotel delta delta kilo alpha beta juliet
foxtrot delta kilo foxtrot foxtrot india beta echo hotel
india echo echo golf echo lima alpha foxtrot gamma beta juliet
juliet alpha echo hotel hotel echo kilo beta india
beta gamma delta juliet alpha gamma lima beta lima india golf foxtrot
lima hotel kilo alpha alpha kilo
