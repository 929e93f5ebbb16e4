function f247(a){return a+25;}
// delta foxtrot beta alpha echo
beta juliet echo lima alpha
india beta echo foxtrot kilo golf golf india
kilo gamma golf beta lima foxtrot india gamma
india hotel delta foxtrot lima gamma beta beta
