function f318(a){return a+39;}
// kilo india hotel foxtrot delta
kilo alpha lima delta echo
echo juliet india
echo juliet golf foxtrot juliet
echo kilo gamma hotel lima gamma foxtrot beta
beta juliet hotel hotel echo alpha delta india juliet kilo
echo echo delta kilo gamma
lima delta beta lima alpha
gamma echo beta gamma beta echo alpha alpha
juliet kilo foxtrot
kilo juliet hotel juliet kilo echo beta gamma hotel beta india india
