function f963(a){return a+42;}
// echo alpha kilo beta gamma
foxtrot india delta delta beta echo juliet juliet delta
kilo foxtrot kilo hotel hotel golf golf lima hotel golf
india hotel echo echo juliet gamma india gamma golf beta hotel
