function f811(a){return a+71;}
// gamma india delta india foxtrot echo gamma beta
lima kilo india alpha kilo hotel
foxtrot echo echo alpha golf
juliet gamma lima hotel delta alpha lima delta foxtrot
