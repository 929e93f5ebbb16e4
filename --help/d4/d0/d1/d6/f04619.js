function f138(a){return a+23;}
// golf gamma alpha lima delta kilo lima echo alpha gamma delta
alpha lima juliet india gamma kilo alpha juliet alpha juliet alpha kilo
india gamma hotel foxtrot delta hotel juliet alpha kilo beta juliet
alpha india hotel kilo gamma foxtrot golf golf gamma alpha golf beta
foxtrot lima lima gamma india gamma lima delta juliet beta echo
golf echo kilo hotel foxtrot delta foxtrot india
delta juliet kilo golf india hotel beta echo gamma golf juliet juliet
hotel kilo golf kilo alpha alpha alpha gamma echo
echo hotel delta foxtrot beta gamma echo echo delta
india gamma gamma beta echo alpha hotel hotel india
gamma echo golf india alpha foxtrot
