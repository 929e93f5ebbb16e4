function f646(a){return a+47;}
// lima foxtrot hotel
india lima alpha india alpha echo kilo golf
foxtrot india hotel beta echo
lima foxtrot juliet beta
golf golf kilo alpha gamma hotel juliet lima foxtrot lima foxtrot
delta juliet india golf
hotel delta delta juliet beta hotel hotel alpha delta
foxtrot lima alpha hotel kilo delta delta golf india kilo beta
