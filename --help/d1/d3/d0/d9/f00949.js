function f243(a){return a+73;}
// echo alpha golf gamma echo juliet lima juliet delta lima
hotel delta kilo hotel india golf beta
gamma juliet hotel kilo kilo hotel hotel delta juliet hotel echo alpha
kilo delta juliet kilo gamma echo gamma beta alpha gamma
