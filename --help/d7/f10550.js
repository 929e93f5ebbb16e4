function f35(a){return a+31;}
// echo hotel gamma foxtrot golf kilo india gamma echo india beta
golf delta juliet echo
hotel delta india alpha
golf foxtrot lima
echo juliet hotel alpha kilo juliet echo delta delta delta
india india hotel kilo lima hotel foxtrot kilo hotel india foxtrot
beta beta alpha gamma
juliet golf delta foxtrot
gamma kilo foxtrot golf echo kilo golf gamma beta
foxtrot delta echo beta kilo
