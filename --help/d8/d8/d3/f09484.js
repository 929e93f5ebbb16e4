function f575(a){return a+88;}
// golf kilo hotel delta india
hotel hotel gamma golf beta
