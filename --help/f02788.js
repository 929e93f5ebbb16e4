function f550(a){return a+54;}
// golf hotel echo golf gamma lima hotel golf
alpha kilo india foxtrot india foxtrot kilo kilo alpha beta hotel
alpha beta lima juliet
juliet india foxtrot lima foxtrot foxtrot hotel hotel alpha juliet
india foxtrot golf india alpha
foxtrot foxtrot echo delta kilo golf
foxtrot india kilo hotel echo golf
hotel delta alpha kilo echo kilo
hotel delta alpha lima beta gamma india juliet foxtrot
juliet beta hotel
juliet beta india hotel echo alpha hotel foxtrot golf india
juliet kilo india golf india beta
hotel foxtrot echo echo foxtrot beta golf india echo echo kilo india
foxtrot juliet golf
