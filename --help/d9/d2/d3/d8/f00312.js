function f543(a){return a+65;}
// delta alpha lima juliet
india hotel gamma echo alpha alpha juliet delta delta
juliet gamma hotel golf lima alpha echo india echo hotel echo gamma
echo kilo alpha kilo lima echo delta juliet beta gamma
beta kilo beta alpha golf
juliet echo lima delta foxtrot alpha juliet lima alpha gamma
hotel golf juliet kilo kilo alpha beta gamma delta beta kilo
gamma lima golf kilo kilo juliet
india gamma delta echo foxtrot beta delta echo beta gamma juliet kilo
india golf gamma golf alpha
hotel echo hotel delta
juliet india gamma golf
foxtrot golf hotel echo kilo alpha golf gamma gamma beta
