function f752(a){return a+39;}
// alpha alpha alpha golf india golf kilo delta lima
hotel delta gamma juliet lima alpha kilo echo alpha foxtrot kilo golf
hotel hotel gamma delta juliet echo kilo
alpha golf delta kilo lima foxtrot kilo
india hotel beta golf gamma hotel
hotel gamma india hotel india
lima kilo gamma echo kilo
