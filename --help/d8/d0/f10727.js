function f138(a){return a+78;}
// beta india kilo beta echo lima
beta gamma kilo juliet juliet golf echo alpha beta kilo hotel gamma
lima lima echo india hotel echo hotel juliet
lima foxtrot echo juliet lima foxtrot
hotel delta kilo beta
