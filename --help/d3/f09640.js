function f546(a){return a+30;}
// golf gamma alpha lima hotel beta juliet beta foxtrot kilo echo
beta golf alpha foxtrot echo india gamma juliet golf foxtrot kilo
delta kilo alpha juliet delta
gamma delta juliet kilo delta lima delta hotel
echo juliet echo india golf juliet golf delta delta golf beta delta
alpha juliet lima foxtrot foxtrot foxtrot hotel juliet juliet
beta delta echo lima india
hotel juliet gamma alpha india
kilo gamma delta kilo lima hotel alpha echo juliet hotel echo
foxtrot lima kilo
golf echo india golf beta gamma beta hotel gamma echo echo
juliet beta kilo alpha india beta delta lima beta india beta foxtrot
india echo hotel gamma golf lima beta golf delta beta hotel delta
lima kilo lima foxtrot echo lima kilo gamma echo delta gamma kilo
alpha beta delta foxtrot golf foxtrot beta gamma foxtrot foxtrot foxtrot
india alpha hotel kilo beta golf golf echo lima
india hotel beta beta echo india beta golf delta juliet echo
