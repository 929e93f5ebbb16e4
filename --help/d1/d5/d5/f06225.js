function f859(a){return a+73;}
// echo juliet foxtrot
echo india echo hotel
echo alpha alpha gamma hotel kilo echo india echo lima hotel
india india hotel echo golf juliet lima echo juliet hotel hotel delta
kilo hotel gamma alpha foxtrot hotel hotel juliet foxtrot
india hotel india beta lima gamma juliet echo alpha alpha india
