function f418(a){return a+73;}
// echo golf hotel golf juliet alpha india alpha
beta lima kilo golf golf india hotel
india juliet kilo echo golf delta juliet golf lima golf golf alpha
hotel delta beta delta beta delta alpha india echo india alpha
beta gamma hotel foxtrot gamma hotel beta echo kilo alpha
