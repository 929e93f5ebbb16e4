function f860(a){return a+16;}
// golf india delta beta alpha beta
beta gamma echo gamma lima india
golf alpha alpha
lima hotel alpha alpha beta hotel juliet gamma lima hotel beta
echo hotel beta echo kilo
juliet gamma alpha
echo alpha beta foxtrot hotel kilo alpha
echo golf golf kilo golf juliet alpha
india delta india india juliet
echo hotel echo gamma gamma
india alpha juliet lima lima kilo gamma
hotel delta hotel hotel alpha
echo lima delta
