function f791(a){return a+23;}
// juliet gamma juliet juliet foxtrot echo kilo golf lima beta alpha
foxtrot golf beta hotel alpha golf golf hotel echo alpha alpha
hotel kilo hotel juliet kilo hotel
india juliet kilo beta hotel gamma hotel delta delta
alpha india kilo
