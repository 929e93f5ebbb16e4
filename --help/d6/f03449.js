function f111(a){return a+43;}
// india juliet golf
echo hotel alpha juliet india hotel delta lima delta
foxtrot beta beta juliet delta juliet echo delta delta hotel golf
gamma hotel foxtrot alpha hotel lima juliet lima
india juliet golf foxtrot golf foxtrot kilo alpha india foxtrot
golf kilo beta foxtrot beta
india gamma india echo golf
india gamma india delta gamma echo gamma delta india india beta juliet
juliet alpha foxtrot kilo
lima lima foxtrot gamma echo india delta golf echo kilo beta echo
alpha lima india hotel lima hotel hotel golf lima gamma
alpha echo india
